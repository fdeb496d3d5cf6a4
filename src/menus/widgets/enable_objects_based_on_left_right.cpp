/*
 * Shows the object at currentIndex and hides the rest, while two buttons move that index round a
 * ring.
 */
#include "menus/widgets/enable_objects_based_on_left_right.h"

namespace pellion {

void EnableObjectsBasedOnLeftRight::onStart()
{
    EnableCurrentObject();
    totalObjects = static_cast<int>(listOfObjects.size());
    if (leftButton && rightButton) {
        leftButton->onClick.add(*this, [this] { ButtonClicked(Btn::LEFT); });
        rightButton->onClick.add(*this, [this] { ButtonClicked(Btn::RIGHT); });
    }
}

void EnableObjectsBasedOnLeftRight::ButtonClicked(Btn type)
{
    // An empty list would make the remainders below divide by zero.
    if (totalObjects == 0)
        return;
    // Adding the count less one steps back without going negative: from 0 of 4, (0 + 3) % 4 is 3.
    if (type == Btn::LEFT)
        currentIndex = (currentIndex + totalObjects - 1) % totalObjects;
    else if (type == Btn::RIGHT)
        currentIndex = (currentIndex + 1) % totalObjects;
    EnableCurrentObject();
}

void EnableObjectsBasedOnLeftRight::EnableCurrentObject()
{
    for (int i = 0; i < std::ssize(listOfObjects); ++i) {
        // An empty slot still takes a turn, during which nothing is shown.
        if (listOfObjects[i])
            listOfObjects[i]->setActive(i == currentIndex);
    }
}

}  // namespace pellion
