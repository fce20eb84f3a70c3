#pragma once

#include "common/sheet_size.h"

#include <array>
#include <string_view>

namespace sumlark {

// The name of a Word document among the program's resources. Each holds a heading, two empty
// paragraphs, a table of six problem rows with a spacer row under each, and a last paragraph.
using SheetTemplate = std::string_view;

struct SheetLayout {
    SheetTemplate sheetTemplate;
    std::wstring_view templatePath;
    int problemCount;
    int columnCount;
    int rowAdvanceMoves; // From the end of a problem row, across the spacer row, into the next.
    int chainTerms;
};

// In the order of SheetSize.
inline constexpr auto sheetLayouts = std::to_array<SheetLayout>({
    {
        .sheetTemplate = "SHEET18",
        .templatePath = LR"(c:\windows\doc.doc)",
        .problemCount = 18,
        .columnCount = 3,
        .rowAdvanceMoves = 4,
        .chainTerms = 5,
    },
    {
        .sheetTemplate = "SHEET24",
        .templatePath = LR"(c:\windows\d24.doc)",
        .problemCount = 24,
        .columnCount = 4,
        .rowAdvanceMoves = 5,
        .chainTerms = 5,
    },
    {
        .sheetTemplate = "SHEET30",
        .templatePath = LR"(c:\windows\d30.doc)",
        .problemCount = 30,
        .columnCount = 5,
        .rowAdvanceMoves = 6,
        .chainTerms = 4,
    },
});

constexpr const SheetLayout& LayoutOf(SheetSize size) {
    return sheetLayouts.at(static_cast<std::size_t>(size));
}

} // namespace sumlark
