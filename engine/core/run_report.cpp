/*
 * Keeps one process-wide set of report fields and the callbacks that fill it. Direct setters
 * change the fields at once, while taking the report first runs the callbacks, which write into
 * those same fields, and then hands out a copy. What a callback wrote stays in the fields
 * afterwards.
 */
#include "engine/core/run_report.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace sky {
namespace {

struct ReportState {
    RunReport::Json fields = RunReport::Json::object();
    std::vector<std::pair<int, RunReport::Writer>> writers;
    int nextId = 1;
};

ReportState& State() {
    static ReportState state;
    return state;
}

}  // namespace

void RunReport::Set(const std::string& field, const Json& value) { State().fields[field] = value; }

void RunReport::Remove(const std::string& field) { State().fields.erase(field); }

// A missing or non-numeric counter starts from 0: counting 1 on an absent one stores the integer
// 1, and a further 0.5 stores 1.5.
void RunReport::Count(const std::string& object, const std::string& counter, double by) {
    Json& target = State().fields[object];
    if (!target.is_object()) target = Json::object();
    Json& value = target[counter];
    double now = (value.is_number() ? value.get<double>() : 0.0) + by;
    // Whole counts print as whole numbers.
    if (now == static_cast<double>(static_cast<long long>(now)))
        value = static_cast<long long>(now);
    else
        value = now;
}

int RunReport::AddWriter(Writer writer) {
    ReportState& s = State();
    s.writers.emplace_back(s.nextId, std::move(writer));
    return s.nextId++;
}

void RunReport::RemoveWriter(int id) {
    auto& w = State().writers;
    std::erase_if(w, [id](const auto& entry) { return entry.first == id; });
}

RunReport::Json RunReport::Fields() {
    // A copy: a writer may add or remove writers while it runs.
    auto writers = State().writers;
    // A writer added during this pass first runs at the next report, and one removed during it
    // still runs now.
    for (auto& [id, writer] : writers) {
        try {
            if (writer) writer();
        } catch (const std::exception& e) {
            Log::Error(std::string("A run report writer failed: ") + e.what());
        }
    }
    return State().fields;
}

// The next id is not reset, so an id kept from before cannot remove a writer added later.
void RunReport::Clear() {
    State().fields = Json::object();
    State().writers.clear();
}

}  // namespace sky
