#pragma once

#include "common/text.h"

namespace sumlark {

// A local date and time, to the second.
struct DateTime {
    double days; // Since 1899-12-30, with the time of day as the fraction.
};

DateTime CurrentDateTime();

// "2024年3月5日9时5分7秒", without the seconds, minutes and hour as far as they end in zeros.
GbkText ToText(DateTime dateTime);

} // namespace sumlark
