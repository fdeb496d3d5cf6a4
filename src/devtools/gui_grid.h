#pragma once

#include <string>

namespace pellion {

/// Debug controls on a grid that covers the screen, counted from its top left corner. Each lasts for the frame in
/// which it is asked for.
class GUIGrid {
public:
    static constexpr int Columns = 14;
    static constexpr int Rows = 10;

    static void Box(int column, int row, std::string label) { Box(column, row, 1, 1, std::move(label)); }
    static void Box(int column, int row, int width, int height, std::string label);
};

}  // namespace pellion
