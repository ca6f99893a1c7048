/*
 * Brings a resource folder up to date with a list of jobs. Worker threads call `update` for each
 * job, which compares fingerprints with the last ledger, then tries the cache, and bakes as a last
 * resort. When all have finished, one thread gathers the outcomes, looks for clashes, removes
 * stale files and saves the new ledger. Errors are collected as text, so the other jobs carry on.
 */
#include "bake/core/Runner.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "bake/core/Cache.hpp"
#include "bake/core/Digest.hpp"
#include "bake/core/Ledger.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;

// A failed job keeps the default source, so it counts neither as baked nor as cached.
struct Outcome {
    enum class Source { inPlace, cache, baked };

    Source source = Source::inPlace;
    Receipt receipt;
    std::optional<std::string> error;
};

/// Takes in names and contents but not where the project lies, so that checkouts share results.
std::string keyOf(const Job& job, const std::string& version) {
    Digest digest;
    digest.add(version).add(job.name);
    for (const Path& input : job.inputs) {
        const auto files = fs::is_directory(input) ? filesUnder(input) : std::vector{input};
        for (const Path& file : files) {
            // The path is taken from the input's parent: for the input `/a/art`, a file inside
            // counts as `art/x.svg`, wherever `/a` lies. A renamed file therefore changes the key.
            digest.add(file.lexically_relative(input.parent_path()).string()).add(readFile(file));
        }
    }
    return digest.hex();
}

// Looks for the files but does not compare their contents. A receipt without files counts as in
// place.
bool isInPlace(const Receipt& receipt, const Path& output) {
    return std::ranges::all_of(receipt.files,
                               [&](const std::string& file) { return fs::exists(output / file); });
}

std::vector<std::string> install(const Path& result, const Path& output) {
    std::vector<std::string> names;
    for (const Path& file : filesUnder(result)) {
        names.push_back(file.lexically_relative(result).string());
        writeFile(output / names.back(), readFile(file));
    }
    return names;
}

Outcome update(const Job& job, const Receipt& last, const Cache& cache, const RunOptions& options) {
    try {
        const std::string key = keyOf(job, options.version);
        // An empty key, from a new, failed or clashing job, never equals a fingerprint, so such a
        // job goes on to the cache.
        if (key == last.key && isInPlace(last, options.output)) return {.receipt = last};

        const auto bakeUnderKey = [&](const Output& output) {
            job.run(output);
            // The key was taken before the job read its inputs. If they have changed since, the
            // result would be stored under the wrong key; throwing makes `fill` discard it.
            if (keyOf(job, options.version) != key) {
                throw std::runtime_error("a source changed while it was baked; bake again");
            }
        };
        const std::optional<Path> cached = cache.find(key);
        const Path result = cached ? *cached : cache.fill(key, bakeUnderKey);
        return {.source = cached ? Outcome::Source::cache : Outcome::Source::baked,
                .receipt = {key, install(result, options.output)}};
    } catch (const SourceError& error) {
        // Keeping the old file list without a key saves the earlier files from removal and makes
        // the job try again next time. A `SourceError` already names its file, so the job's name
        // is added just to other errors.
        return {.receipt = {.files = last.files}, .error = error.what()};
    } catch (const std::exception& error) {
        return {.receipt = {.files = last.files},
                .error = fmt::format("{}: {}", job.name, error.what())};
    }
}

// The atomic counter hands each index to one worker. Leaving the function joins the threads before
// `next` is destroyed, as `workers` is declared after it. `work` must not throw, since an
// exception that leaves a thread ends the program.
void inParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < std::max(threads, 1); ++worker) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
}

/// The job that wrote each file. Jobs that wrote the same file lose their keys, to run again.
std::map<std::string, std::string> findWriters(Ledger& ledger, std::vector<std::string>& errors) {
    std::map<std::string, std::string> writers;
    for (auto& [job, receipt] : ledger) {
        for (const std::string& file : receipt.files) {
            // `emplace` keeps the first job in name order as the writer, and later ones are
            // reported against it.
            const auto [writer, isFirst] = writers.emplace(file, job);
            if (isFirst) continue;
            errors.push_back(fmt::format("{}: written by {} and {}", file, writer->second, job));
            receipt.key.clear();
            ledger.at(writer->second).key.clear();
        }
    }
    return writers;
}

}  // namespace

RunReport runJobs(const std::vector<Job>& jobs, const RunOptions& options) {
    const Path ledgerFile = options.output / ".baked.json";
    const Ledger before = readLedger(ledgerFile);
    const Cache cache(options.cache);

    std::vector<Outcome> outcomes(jobs.size());
    // Each call writes its own element of `outcomes`, so no lock is needed.
    inParallel(jobs.size(), options.threads, [&](std::size_t i) {
        const auto last = before.find(jobs[i].name);
        outcomes[i] =
            update(jobs[i], last == before.end() ? Receipt{} : last->second, cache, options);
    });

    RunReport report;
    Ledger after;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        report.baked += outcomes[i].source == Outcome::Source::baked;
        report.fromCache += outcomes[i].source == Outcome::Source::cache;
        if (outcomes[i].error) report.errors.push_back(*outcomes[i].error);
        if (!after.emplace(jobs[i].name, outcomes[i].receipt).second) {
            report.errors.push_back(fmt::format("{}: two jobs have this name", jobs[i].name));
        }
    }

    // Must come before the ledger is compared and saved, because it clears keys in `after`.
    const auto writers = findWriters(after, report.errors);
    for (const auto& [job, receipt] : before) {
        for (const std::string& file : receipt.files) {
            // Files of failed jobs are still in `after`, so they have a writer and stay.
            if (!writers.contains(file)) fs::remove(options.output / file);
        }
    }
    if (after != before) writeLedger(ledgerFile, after);
    // Only baking adds folders to the cache.
    if (report.baked > 0) cache.prune();
    return report;
}

}  // namespace bake
