#include "engine/runtime/ResourceService.h"

#include <algorithm>
#include <utility>

namespace Engine {

std::filesystem::path ResourceService::FileOf(std::string_view path) const
{
    return folder / path.substr(path.find('/') + 1);
}

void ResourceService::Update()
{
    // Spreading the reads over frames keeps a progress bar moving.
    constexpr int ReadsPerFrame = 8;

    auto due = std::exchange(requests, {});
    std::ranges::stable_sort(due, std::greater{}, &Request::priority);
    auto request = due.begin();
    for (int reads = 0; request != due.end(); ++request) {
        if (!request->owner.Alive())
            continue;
        if (!cache.contains(request->key) && ++reads > ReadsPerFrame)
            break;
        request->deliver();
    }
    requests.insert(requests.begin(), std::move_iterator(request), std::move_iterator(due.end()));
}

void ResourceService::LogFailure(const std::string& reason)
{
    Log("could not load {}", reason);
}

void ResourceService::Fatal(const std::string& reason)
{
    throw Error("could not load {}", reason);
}

} // namespace Engine
