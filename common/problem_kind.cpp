/*
 * Asks for the boxes' states in table order and stops at the first ticked one.
 */
#include "common/problem_kind.h"

namespace sumlark {

std::optional<ProblemKind> ReadTickedKind() {
    for (const KindBox& kindBox : kindBoxes) {
        if (IsTicked(kindBox.box)) {
            return kindBox.kind;
        }
    }
    return std::nullopt;
}

} // namespace sumlark
