/*
 * Remakes only the outputs whose job key, presence or checksum disagrees with the last run.
 * Callers add jobs, then Run compares them with two files in the output folder: a manifest of job
 * keys and a FileList of facts about the written bytes. Stale outputs are made in parallel through
 * Result, which takes a job's bytes from the cache folder or makes them from the results of its
 * inputs. Cache files are named by key, so equal jobs share one.
 */
#include "assets/Pipeline.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace Assets {
namespace {

namespace fs = std::filesystem;

/// Part of every key. Raise it when the builder makes something different from the same sources.
constexpr int Revision = 1;

constexpr auto ManifestName = ".manifest";
constexpr std::string_view CacheExtension = ".cached";
constexpr std::chrono::days CacheLifetime{7};

// The length is passed along, so the bytes may contain zeros. GLib allocates the text, hence
// g_free.
std::string Digest(std::string_view bytes)
{
    const std::unique_ptr<char, decltype(&g_free)> hex(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.empty() ? "" : bytes.data(), std::ssize(bytes)), g_free);
    return hex.get();
}

// Each worker takes the next index from a shared counter until none is left, so a slow item holds
// up only one thread. The call returns when all are done, since the jthreads join as `workers` is
// destroyed. The action must not throw, because an exception that leaves a thread ends the
// program. It gets a reference to the item itself, and some callers work out the index from its
// address.
template <class Items, class Action>
void ForEachInParallel(const Items& items, Action action)
{
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<size_t>(items.size(), std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::jthread([&] {
            for (size_t i = next++; i < items.size(); i = next++)
                action(items[i]);
        });
}

Path CacheFile(const Path& cacheFolder, const Job& job)
{
    return (cacheFolder / job.key).concat(CacheExtension);
}

} // namespace

// The key covers the recipe, the inputs' keys in order and Revision, so a change in an input at
// any depth changes it. Hashing the recipe first gives it a fixed length, which keeps it from
// running into the keys after it.
Job::Job(std::string_view recipe, Make make, std::vector<Job> inputs)
    : key(Digest(recipe)), make(std::move(make)), inputs(std::move(inputs))
{
    // Plain `inputs` would be the parameter, which has been moved from.
    for (const Job& input : this->inputs)
        key += input.key;
    key = Digest(key + std::to_string(Revision));
}

Job Job::Of(std::string bytes)
{
    // The bytes serve as their own recipe, and must be hashed here before the next line moves them
    // away.
    Job job(bytes, {});
    job.make = [bytes = std::move(bytes)](auto) { return bytes; };
    job.worthCaching = false;
    return job;
}

Pipeline::Pipeline(Path outputFolder, Path cacheFolder, Problems& problems)
    : outputFolder(std::move(outputFolder)), cacheFolder(std::move(cacheFolder)), problems(problems)
{
}

void Pipeline::Add(const std::string& output, const Path& source, Job job, std::optional<int> rows)
{
    // On a clash the first job stays.
    if (!outputs.emplace(output, Output{std::move(job), rows}).second)
        problems.Add(source.string(), "another source already makes {}", output);
}

void Pipeline::Run()
{
    const Manifest before = ReadManifest();
    Manifest manifest = before;
    const Engine::FileList recordBefore = ReadRecord();
    Engine::FileList record = recordBefore;

    // A source that couldn't be read added nothing, and that is no reason to lose what it made last time.
    if (!problems.Any())
        for (const auto& [output, key] : before)
            if (!outputs.contains(output)) {
                // It is no error if the file has gone already.
                fs::remove(outputFolder / output);
                manifest.erase(output);
                record.Remove(output);
            }

    std::vector<std::string> stale = Damaged(record);
    // For a new output, manifest[output] inserts an empty key, which equals no digest, so the
    // output counts as stale.
    for (const auto& [output, made] : outputs)
        if (std::string& key = manifest[output]; key != made.job.key || !fs::exists(outputFolder / output))
            stale.push_back(output);
    // An output can be found by both checks. It must be listed once, or two threads would make it.
    std::ranges::sort(stale);
    stale.erase(std::unique(stale.begin(), stale.end()), stale.end());
    for (const std::string& output : stale) {
        // If the job then fails, the empty key makes the next run try again.
        manifest[output].clear();
        record.Remove(output);
    }
    if (manifest == before && record == recordBefore && stale.empty())
        return;

    // Written first as well, so that an interrupted run leaves no claim about a file that it has replaced.
    WriteManifest(manifest);
    WriteRecord(record);
    // Has to finish before the outputs are made, so that they find their inputs in the cache.
    CacheInputs(stale);
    std::vector<std::optional<Engine::FileFacts>> written(stale.size());
    ForEachInParallel(stale, [&](const std::string& output) {
        const Output& made = outputs.at(output);
        problems.Attempt([&] {
            const std::string bytes = Result(made.job);
            WriteAtomically(outputFolder / output, bytes);
            // Each thread fills only the slot of its own output, so no lock is needed; the maps
            // are updated after the threads have ended.
            written[&output - stale.data()] = Engine::FileFacts::Of(bytes, made.rows);
        });
    });
    for (size_t i = 0; i < stale.size(); ++i)
        if (written[i]) {
            manifest.at(stale[i]) = outputs.at(stale[i]).job.key;
            record.Set(stale[i], *written[i]);
        }
    WriteManifest(manifest);
    WriteRecord(record);
    PruneCache();
}

Pipeline::Manifest Pipeline::ReadManifest() const
{
    Manifest manifest;
    if (!fs::exists(outputFolder / ManifestName))
        return manifest;
    const std::string text = Engine::ReadFile(outputFolder / ManifestName);
    // A malformed line is passed over, and its output is then made again as if new.
    for (const auto line : Engine::SplitLines(text))
        if (const auto fields = Engine::Split(line, '\t'); fields.size() == 2)
            manifest.emplace(fields[0], fields[1]);
    return manifest;
}

void Pipeline::WriteManifest(const Manifest& manifest) const
{
    std::string text;
    for (const auto& [output, key] : manifest)
        text += fmt::format("{}\t{}\n", output, key);
    WriteAtomically(outputFolder / ManifestName, text);
}

Engine::FileList Pipeline::ReadRecord() const
{
    // One that can't be read vouches for nothing, and so everything is made again.
    const Path file = outputFolder / Engine::FileList::FileName;
    try {
        return fs::exists(file) ? Engine::FileList::Parse(Engine::ReadFile(file), file.string()) : Engine::FileList();
    } catch (const Engine::Error&) {
        return {};
    }
}

void Pipeline::WriteRecord(const Engine::FileList& record) const
{
    WriteAtomically(outputFolder / Engine::FileList::FileName, record.Text());
}

/// The outputs that are missing from the record or differ from it, by a change since or a write cut short.
std::vector<std::string> Pipeline::Damaged(const Engine::FileList& record) const
{
    std::vector<std::string> names;
    for (const auto& [output, made] : outputs)
        names.push_back(output);
    // Not vector<bool>, which packs several flags into a byte, so that threads setting neighbours
    // would race.
    std::vector<char> damaged(names.size());
    ForEachInParallel(names, [&](const std::string& output) {
        const Path file = outputFolder / output;
        const Engine::FileFacts* facts = record.Find(output);
        std::error_code missing;
        // The size is compared first, which spares reading a file that is known to differ.
        bool differs = !facts || fs::file_size(file, missing) != facts->size || missing;
        try {
            differs = differs || Engine::Checksum(Engine::ReadFile(file)) != facts->checksum;
        } catch (const Engine::Error&) {
            differs = true;
        }
        damaged[&output - names.data()] = differs;
    });
    std::vector<std::string> found;
    for (size_t i = 0; i < names.size(); ++i)
        if (damaged[i])
            found.push_back(names[i]);
    return found;
}

// One atlas page has hundreds of inputs, so they are shared out among the cores before the pages are.
void Pipeline::CacheInputs(std::span<const std::string> stale)
{
    // Keyed by job key, so an input shared by several outputs is made once. The views and pointers
    // refer into `outputs`, which must not change meanwhile.
    std::map<std::string_view, const Job*> missing;
    for (const auto& output : stale)
        if (const Job& job = outputs.at(output).job; !fs::exists(CacheFile(cacheFolder, job)))
            for (const Job& input : job.inputs)
                if (!fs::exists(CacheFile(cacheFolder, input)))
                    missing.emplace(input.key, &input);
    ForEachInParallel(std::vector(missing.begin(), missing.end()),
                      [&](const auto& entry) { problems.Attempt([&] { Result(*entry.second); }); });
}

std::string Pipeline::Result(const Job& job) const
{
    const Path cached = CacheFile(cacheFolder, job);
    std::error_code absent;
    // Setting the time both tests whether the file exists and marks it as used, which keeps
    // PruneCache from removing it.
    fs::last_write_time(cached, fs::file_time_type::clock::now(), absent);
    if (!absent)
        return Engine::ReadFile(cached);

    std::vector<std::string> inputs;
    // Results are passed in the order of job.inputs, which `make` can rely on.
    for (const Job& input : job.inputs)
        inputs.push_back(Result(input));
    std::string bytes = job.make(inputs);
    if (job.worthCaching)
        WriteAtomically(cached, bytes);
    return bytes;
}

void Pipeline::PruneCache() const
{
    // Age counts from the last use, not from when the file was made.
    const auto oldest = fs::file_time_type::clock::now() - CacheLifetime;
    std::error_code raced;
    // Another build may delete files during this loop. A failed last_write_time returns the
    // earliest possible time, which would pass for old, so `raced` is tested after it.
    for (const auto& entry : fs::directory_iterator(cacheFolder, raced))
        if (entry.path().extension() == CacheExtension && entry.last_write_time(raced) < oldest && !raced)
            fs::remove(entry, raced);
}

} // namespace Assets
