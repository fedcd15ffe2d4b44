// The check that the content agrees with itself and with what the game's code takes for granted.
#pragma once

#include "assets/art/Art.h"

namespace Assets {

class Review;

void CheckContent(const Path& content, const Art& art, Problems& problems);

// Its subjects, each in a file of its own.
void CheckItems(Review& review);
void CheckBoards(Review& review);
void CheckLesson(Review& review);
void CheckOrders(Review& review);
void CheckRewards(Review& review);
void CheckShop(Review& review);
void CheckStory(Review& review);
void CheckMap(Review& review);
void CheckMedia(Review& review);

} // namespace Assets
