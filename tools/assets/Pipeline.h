// Brings the asset folder up to date, doing only the work whose sources have changed, on every core.
#pragma once

#include "assets/Disk.h"
#include "assets/Problems.h"
#include "engine/core/FileList.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace Assets {

/// A way to make some bytes, known by a hash of everything that they depend on.
struct Job {
    using Make = std::function<std::string(std::span<const std::string> inputs)>;

    /// `recipe` and the inputs must together decide the result. `make` receives the results of the inputs.
    Job(std::string_view recipe, Make make, std::vector<Job> inputs = {});

    /// Bytes that are at hand already.
    static Job Of(std::string bytes);

    std::string key;
    Make make;
    std::vector<Job> inputs;
    bool worthCaching = true;
};

class Pipeline {
public:
    /// Several builds may use one cache folder at the same time.
    Pipeline(Path outputFolder, Path cacheFolder, Problems& problems);

    /// `output` is relative to the output folder; `source` is blamed if that name is taken. A table gives its rows.
    void Add(const std::string& output, const Path& source, Job job, std::optional<int> rows = {});

    /// Writes the outputs that are out of date, and removes those of earlier runs that weren't added this time. The
    /// output folder's FileList then records every output that is in place, and an output that no longer matches it is
    /// made again.
    void Run();

private:
    using Manifest = std::map<std::string, std::string>; ///< from output to the key of the job that made it

    struct Output {
        Job job;
        std::optional<int> rows;
    };

    Manifest ReadManifest() const;
    void WriteManifest(const Manifest& manifest) const;
    Engine::FileList ReadRecord() const;
    void WriteRecord(const Engine::FileList& record) const;
    std::vector<std::string> Damaged(const Engine::FileList& record) const;
    void CacheInputs(std::span<const std::string> stale);
    std::string Result(const Job& job) const;
    void PruneCache() const;

    Path outputFolder;
    Path cacheFolder;
    Problems& problems;
    std::map<std::string, Output> outputs;
};

} // namespace Assets
