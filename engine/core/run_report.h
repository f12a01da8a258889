#pragma once
// Named fields that game and content code add to the report of a run (the
// one-line summary a headless run prints at exit, after its own fixed fields).
// A field is set by name and keeps the place it was first set in; a writer is
// a callback that sets its fields when the report is taken, so a scene can
// report its state as it stands at the end of the run.
//
//   sky::RunReport::Set("summaryShown", true);
//   sky::RunReport::Count("trial", "strikes");        // {"trial": {"strikes": 1}}
//   int id = sky::RunReport::AddWriter([] { ... Set(...) ... });
//   sky::RunReport::RemoveWriter(id);                 // when its owner goes
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sky {

class RunReport {
public:
    using Json = nlohmann::ordered_json;
    using Writer = std::function<void()>;

    static void Set(const std::string& field, const Json& value);
    static void Remove(const std::string& field);
    // Adds `by` to the named counter of the object field `object`, making
    // either when missing (a field that is not an object is replaced).
    static void Count(const std::string& object, const std::string& counter, double by = 1);
    // Writers run in the order they were added, each time the report is taken.
    static int AddWriter(Writer writer);
    static void RemoveWriter(int id);
    // Runs the writers, then answers every field in the order first set.
    static Json Fields();
    // Forgets every field and writer (at launch, and between tests).
    static void Clear();
};

}  // namespace sky
