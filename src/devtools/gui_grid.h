#pragma once

#include <string>

namespace pellion {

/// Debug controls on a grid that covers the screen, counted from its top left corner. Each stays for as long as it
/// is asked for in every frame.
class GUIGrid {
public:
    static constexpr int Columns = 14;
    static constexpr int Rows = 10;

    // Whole pixels.
    static int cellWidth();
    static int cellHeight();

    /// True in the frame in which it is clicked.
    static bool Button(int column, int row, std::string label) { return Button(column, row, 1, 1, std::move(label)); }
    static bool Button(int column, int row, int width, int height, std::string label);
    /// True in every frame in which it is held.
    static bool RepeatButton(int column, int row, std::string label);

    static void Box(int column, int row, std::string label) { Box(column, row, 1, 1, std::move(label)); }
    static void Box(int column, int row, int width, int height, std::string label);

    /// Answers the label as the player has edited it.
    static std::string TextField(int column, int row, std::string label);
};

}  // namespace pellion
