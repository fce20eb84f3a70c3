#pragma once

namespace sumlark {

// Renews firstSuffix and secondSuffix for the next problem. With decimals off both become empty;
// with a number of places other than "1" to "5" both stay as they are.
void MakeDecimalSuffixes();

void ClearDecimalSuffixes();

} // namespace sumlark
