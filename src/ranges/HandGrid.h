// The 169 starting hands as a 13 by 13 grid: pairs on the diagonal, suited hands above it, offsuit below.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace HandGrid {

inline constexpr std::string_view ranks = "AKQJT98765432";
inline constexpr int size = ranks.size();

using Names = std::array<std::array<std::string, size>, size>;

// By row, then column.
const Names& Cells();

// AA, AKs, AQs ... A2s, AKo, KK ...
const std::vector<std::string>& RowByRow();

// AA, AKo, AQo ... A2o, AKs, KK ...
const std::vector<std::string>& ColumnByColumn();

}  // namespace HandGrid
