/*
 * Builds one Review of the content and art, then hands it to each subject's check in turn, with a
 * separate Attempt around each.
 */
#include "assets/check/Check.h"

#include "assets/check/Review.h"

namespace Assets {

void CheckContent(const Path& content, const Art& art, Problems& problems)
{
    Review review(content, art, problems);
    for (const auto subject :
         {CheckItems, CheckBoards, CheckLesson, CheckOrders, CheckRewards, CheckShop, CheckStory, CheckMap, CheckMedia})
        problems.Attempt([&] { subject(review); });
}

} // namespace Assets
