/*
 * Edits a string that the caller passes in and takes back, while a press has given the field
 * focus. Focus is dropped only in edit(), after the frame's typing has been added, so text typed
 * together with Return is kept.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/input/input.h"
#include "engine/ui/rect.h"

namespace pellion::ui {
namespace {

bool continuesCharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xc0) == 0x80;
}

void eraseLastCharacter(std::string& text)
{
    // A two-byte "é" loses its second byte here and its first one below.
    while (!text.empty() && continuesCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

}  // namespace

std::string TextField::edit(std::string text)
{
    if (!hasFocus_)
        return text;

    if (input::keyPressed("Backspace"))
        eraseLastCharacter(text);
    text += input::typedText();

    const bool pressedElsewhere = input::pointerPressed() && !screenBox(object()).contains(input::pointerPosition());
    if (pressedElsewhere || input::keyPressed("Return") || input::backPressed())
        hasFocus_ = false;
    return text;
}

}  // namespace pellion::ui
