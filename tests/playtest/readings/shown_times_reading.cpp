// How many times each text is on screen, under a dialog or not: a cap of one key that two buttons show, say.
#include "engine/ui/inspection.h"
#include "playtest/reading.h"

#include <map>

namespace pellion {
namespace {

void readShownTimes(Fields& field)
{
    std::map<std::string, int> times;
    for (const std::string& text : ui::visibleTexts())
        ++times[text];
    for (auto& [text, count] : times)
        field(text, count);
}

const Reading shownTimes("shownTimes", readShownTimes);

}  // namespace
}  // namespace pellion
