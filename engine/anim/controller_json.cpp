// Controllers and clips as JSON texts:
//
// controller: {"name": "hero",
//   "parameters": [{"name": "Run", "type": "bool"|"int"|"float"|"trigger", "default": 0}],
//   "layers": [{"name": "Base Layer", "weight": 1, "blending": "override"|"additive",
//     "default": "Idle",
//     "states": [{"name": "Idle", "clip": "idle", "speed": 1, "loop": true, "behaviours": ["..."],
//                 "transitions": [TRANSITION]}],
//     "anyState": [TRANSITION]}]}
// TRANSITION: {"to": "Run", "conditions": [{"parameter": "Run", "mode": "if"|"ifNot"|"greater"|
//   "less"|"equals"|"notEqual", "threshold": 0}], "hasExitTime": false, "exitTime": 1,
//   "duration": 0.1, "fixedDuration": true, "offset": 0, "canTransitionToSelf": false}
// clip: {"name": "attack", "length": 0.5, "frameRate": 12, "loop": false,
//   "events": [{"time": 0.2, "function": "Hit", "int": 1 | "float": 0.5 | "string": "a" |
//               "enum": 2 | "vector": [x, y, z] | "record": true}],
//   "curves": [{"path": "arm", "property": "rotation.z", "stepped": false, "keys": [[t, v], ...]}]}
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/storage/json_io.h"

namespace sky {

namespace {

using nlohmann::json;

// Every number in these texts is a time, rate, speed, weight, threshold or
// value far below this. Beyond it (or a whole number beyond int) the value is
// a data error: it would overflow the frame counts and cycle indices made from it.
constexpr double kMaxNumber = 1e9;

// Gives nothing for a value that is not a number or is beyond the limit, leaving the caller to
// throw or to record an error.
std::optional<float> AsFloat(const json& v) {
    std::optional<double> d = JsonIo::AsNumber(v);
    if (!d || std::fabs(*d) > kMaxNumber) return std::nullopt;
    return static_cast<float>(*d);
}

std::string OutOfRange(const char* key) { return std::string("field \"") + key + "\" is not a number in range"; }

// Clip fields: a missing field is its default; a bad one stops the clip.
float ClipNumber(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    // An explicit null counts as missing here, as it does in the Reader methods.
    if (it == j.end() || it->is_null()) return fallback;
    std::optional<float> v = AsFloat(*it);
    if (!v) throw std::runtime_error(OutOfRange(key));
    return *v;
}

int ClipInt(const json& j, const char* key) {
    // The field must exist, as at() throws for a missing key; ParseEvent tests for it first.
    std::optional<int> v = JsonIo::AsInt(j.at(key));
    if (!v) throw std::runtime_error(std::string("field \"") + key + "\" is not a whole number in range");
    return *v;
}

// Reads controller data and collects errors instead of stopping at the first, so one load can
// report many mistakes. It holds only references, so the error list and both maps must outlive it.
struct Reader {
    std::vector<std::string>& errors;
    const std::map<std::string, AnimationClipPtr>& clips;
    const std::map<std::string, StateBehaviourFactory>& behaviours;

    template <class T>
    T Get(const json& j, const char* key, T fallback) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return fallback;
        try {
            // A wrong type throws here and becomes an error entry with the fallback, so reading
            // goes on.
            return it->get<T>();
        } catch (const json::exception&) {
            errors.push_back(std::string("field \"") + key + "\" has the wrong type");
            return fallback;
        }
    }

    // A number field: wrong types and values out of range are errors and read
    // as the fallback.
    float Number(const json& j, const char* key, float fallback) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return fallback;
        std::optional<float> v = AsFloat(*it);
        if (v) return *v;
        // The message separates a number that is too large from a value that is not a number at
        // all.
        errors.push_back(it->is_number() ? OutOfRange(key) : std::string("field \"") + key + "\" has the wrong type");
        return fallback;
    }

    bool ParseType(const std::string& s, AnimatorParameterType& out) {
        static const std::map<std::string, AnimatorParameterType> kTypes = {
            {"float", AnimatorParameterType::Float}, {"int", AnimatorParameterType::Int},
            {"bool", AnimatorParameterType::Bool}, {"trigger", AnimatorParameterType::Trigger}};
        auto it = kTypes.find(s);
        // Names are case-sensitive, and out is left untouched when the type is unknown.
        if (it == kTypes.end()) return false;
        out = it->second;
        return true;
    }

    // Destination and parameter names are taken as written. Finalize checks them once the layers
    // are read, because a transition may name a state that comes later in the text.
    AnimatorTransition Transition(const json& j) {
        static const std::map<std::string, ConditionMode> kModes = {
            {"if", ConditionMode::If}, {"ifNot", ConditionMode::IfNot}, {"greater", ConditionMode::Greater},
            {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals},
            {"notEqual", ConditionMode::NotEqual}};
        AnimatorTransition t;
        t.destination = Get<std::string>(j, "to", "");
        t.hasExitTime = Get<bool>(j, "hasExitTime", false);
        t.exitTime = Number(j, "exitTime", 1.0f);
        t.duration = Number(j, "duration", 0.0f);
        t.fixedDuration = Get<bool>(j, "fixedDuration", true);
        t.offset = Number(j, "offset", 0.0f);
        t.canTransitionToSelf = Get<bool>(j, "canTransitionToSelf", false);
        // value() throws when j is not an object; the handler in LoadControllerJson catches that.
        for (const json& c : j.value("conditions", json::array())) {
            AnimatorCondition cond;
            cond.parameter = Get<std::string>(c, "parameter", "");
            std::string mode = Get<std::string>(c, "mode", "if");
            auto it = kModes.find(mode);
            // An unknown mode leaves the condition at If, but the recorded error means the
            // controller is not returned.
            if (it == kModes.end()) errors.push_back("unknown condition mode \"" + mode + "\"");
            else cond.mode = it->second;
            cond.threshold = Number(c, "threshold", 0.0f);
            t.conditions.push_back(cond);
        }
        return t;
    }

    void State(AnimatorController& c, int layer, const json& j) {
        std::string name = Get<std::string>(j, "name", "");
        // Without a name the state could not be hashed or referred to, so the rest of its data is
        // skipped.
        if (name.empty()) {
            errors.push_back("a state without a name");
            return;
        }
        AnimationClipPtr clip;
        std::string clipName = Get<std::string>(j, "clip", "");
        // A state without a clip name is allowed and gets a null clip; only a name that is not in
        // the library is an error.
        if (!clipName.empty()) {
            auto it = clips.find(clipName);
            if (it == clips.end()) errors.push_back("state \"" + name + "\": unknown clip \"" + clipName + "\"");
            else clip = it->second;
        }
        // The clip's own loop flag is the default, and a "loop" field on the state overrides it
        // either way. The reference s stays valid below because nothing there adds another state.
        AnimatorState& s = c.AddState(layer, name, clip, Get<bool>(j, "loop", clip && clip->loop),
                                      Number(j, "speed", 1.0f));
        for (const json& t : j.value("transitions", json::array())) s.transitions.push_back(Transition(t));
        for (const json& b : j.value("behaviours", json::array())) {
            std::string bn = b.is_string() ? b.get<std::string>() : std::string();
            auto it = behaviours.find(bn);
            // As with clips, an unknown behaviour is recorded and the remaining ones are still
            // read.
            if (it == behaviours.end()) errors.push_back("state \"" + name + "\": unknown behaviour \"" + bn + "\"");
            else s.behaviours.push_back(it->second);
        }
    }

    void Layer(AnimatorController& c, const json& j) {
        std::string blend = Get<std::string>(j, "blending", "override");
        if (blend != "override" && blend != "additive") errors.push_back("unknown layer blending \"" + blend + "\"");
        // A first layer without a name becomes "Base Layer", the same name AddState uses when it
        // has to create a layer; later ones become "Layer".
        c.AddLayer(Get<std::string>(j, "name", c.layers.empty() ? "Base Layer" : "Layer"),
                   Number(j, "weight", 1.0f),
                   blend == "additive" ? LayerBlending::Additive : LayerBlending::Override);
        // The new layer is the last one, and its index is what State passes on to AddState.
        int index = static_cast<int>(c.layers.size()) - 1;
        for (const json& s : j.value("states", json::array())) State(c, index, s);
        // Taken after the states are in, and valid to the end because no layer is added below.
        AnimatorLayer& l = c.layers.back();
        for (const json& t : j.value("anyState", json::array())) l.anyStateTransitions.push_back(Transition(t));
        std::string def = Get<std::string>(j, "default", "");
        if (!def.empty()) {
            // The name may be short or a full path such as "Base Layer.Idle". The states must
            // already be read, since AddState fills the hashes searched here. Without a "default"
            // field the index stays 0, the first state.
            l.defaultState = l.FindState(StringToHash(def));
            if (l.defaultState < 0) errors.push_back("layer \"" + l.name + "\": unknown default state \"" + def + "\"");
        }
    }
};

}  // namespace

// Reads parameters, then layers, then runs Finalize, adding all problems to one list. The
// controller is returned only when that list is empty, so a caller gets either a complete
// controller or null with reasons.
ControllerLoadResult LoadControllerJson(std::string_view text, const std::map<std::string, AnimationClipPtr>& clips,
                                        const std::map<std::string, StateBehaviourFactory>& behaviours) {
    ControllerLoadResult result;
    // The last argument turns parse exceptions off; malformed text gives a discarded value, tested
    // below.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        result.errors.push_back("controller text is not a JSON object");
        Log::Error("animator controller: text is not a JSON object");
        return result;
    }
    Reader r{result.errors, clips, behaviours};
    auto c = std::make_shared<AnimatorController>();
    c->name = r.Get<std::string>(j, "name", "");
    for (const json& p : j.value("parameters", json::array())) {
        if (!p.is_object()) {
            result.errors.push_back("a parameter that is not an object");
            continue;
        }
        AnimatorParameterType type;
        std::string name = r.Get<std::string>(p, "name", "");
        // On failure the parameter is left out and reading continues, so conditions that use it
        // are also reported by Finalize.
        if (name.empty() || !r.ParseType(r.Get<std::string>(p, "type", ""), type)) {
            result.errors.push_back("parameter \"" + name + "\" needs a name and a known type");
            continue;
        }
        // The reference is good only until the next AddParameter, so the defaults are set within
        // this pass of the loop.
        auto& param = c->AddParameter(name, type);
        if (p.contains("default")) {
            const json& d = p["default"];
            // A boolean default sets only the bool field. A number sets all three: 2.5 gives float
            // 2.5, int 2 and bool true, so the value fits whichever type was declared.
            if (d.is_boolean()) param.defaultBool = d.get<bool>();
            else if (d.is_number()) {
                param.defaultFloat = r.Number(p, "default", 0.0f);
                param.defaultInt = static_cast<int>(param.defaultFloat);  // within int: Number bounds it
                param.defaultBool = param.defaultFloat != 0;
            }
        }
    }
    // A JSON type error ends the reading of layers, but what was read before it is kept for the
    // checks below.
    try {
        for (const json& l : j.value("layers", json::array())) r.Layer(*c, l);
    } catch (const json::exception& e) {
        result.errors.push_back(std::string("malformed layer data: ") + e.what());
    }
    if (c->layers.empty()) result.errors.push_back("controller has no layer");
    // Runs even after earlier errors so that broken references are listed in the same load.
    for (std::string& p : c->Finalize()) result.errors.push_back(std::move(p));
    for (const std::string& e : result.errors) Log::Error("animator controller \"" + c->name + "\": " + e);
    // The move comes after the logging loop, which still needs the controller's name.
    if (result.errors.empty()) result.controller = std::move(c);
    return result;
}

namespace {

// Sprite and label curves have no name in this table, so a clip text that asks for one is rejected
// as having an unknown property.
bool ParseProperty(const std::string& s, CurveProperty& out) {
    static const std::map<std::string, CurveProperty> kProps = {
        {"position.x", CurveProperty::PositionX}, {"position.y", CurveProperty::PositionY},
        {"position.z", CurveProperty::PositionZ}, {"rotation.z", CurveProperty::RotationZ},
        {"scale.x", CurveProperty::ScaleX}, {"scale.y", CurveProperty::ScaleY}, {"scale.z", CurveProperty::ScaleZ},
        {"color.r", CurveProperty::ColorR}, {"color.g", CurveProperty::ColorG}, {"color.b", CurveProperty::ColorB},
        {"color.a", CurveProperty::ColorA}, {"enabled", CurveProperty::RendererEnabled},
        {"active", CurveProperty::Active}};
    auto it = kProps.find(s);
    if (it == kProps.end()) return false;
    out = it->second;
    return true;
}

// One bad element throws and so rejects the clip, unlike the number fields of a controller, which
// fall back and go on.
std::vector<float> Numbers(const json& array, const char* what) {
    if (!array.is_array()) throw std::runtime_error(std::string(what) + " is not an array");
    std::vector<float> out;
    for (const json& v : array) {
        std::optional<float> f = AsFloat(v);
        if (!f) throw std::runtime_error(std::string("a number of ") + what + " is not a number in range");
        out.push_back(*f);
    }
    return out;
}

// The argument kind follows the last field found in the order tested here, not the order in the
// text. With both "int": 1 and "enum": 2 the event is an Enum holding 2, since the two share
// intParameter.
AnimationEvent ParseEvent(const json& e) {
    AnimationEvent ev;
    ev.time = ClipNumber(e, "time", 0.0f);
    ev.functionName = e.value("function", std::string());
    if (e.contains("int")) { ev.argKind = EventArgKind::Int; ev.intParameter = ClipInt(e, "int"); }
    if (e.contains("enum")) { ev.argKind = EventArgKind::Enum; ev.intParameter = ClipInt(e, "enum"); }
    if (e.contains("float")) { ev.argKind = EventArgKind::Float; ev.floatParameter = ClipNumber(e, "float", 0.0f); }
    if (e.contains("string")) { ev.argKind = EventArgKind::String; ev.stringParameter = e["string"].get<std::string>(); }
    if (e.contains("vector")) {
        std::vector<float> v = Numbers(e.at("vector"), "vector");
        // Brings the list to exactly three numbers, so [1, 2] becomes (1, 2, 0) and a fourth
        // number is dropped. The indexing below depends on it.
        v.resize(3, 0.0f);
        ev.argKind = EventArgKind::Vector;
        ev.vectorParameter = {v[0], v[1], v[2]};
    }
    // Tested last, so a true "record" overrides any other argument kind.
    if (e.value("record", false)) ev.argKind = EventArgKind::Record;
    return ev;
}

}  // namespace

// Unlike a controller, a clip stops at the first error. The helpers throw, and the handler at the
// end logs the message and returns null, so a half-read clip never reaches the caller.
AnimationClipPtr LoadClipJson(std::string_view text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("animation clip: text is not a JSON object");
        return nullptr;
    }
    // Read outside the try block and with type checks, because the handler needs the name for its
    // message. A name that is missing or not a string becomes empty and is not an error.
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : std::string();
    try {
        // A clip without these fields lasts one second at 60 frames per second.
        auto clip = std::make_shared<AnimationClip>(name, ClipNumber(j, "length", 1.0f),
                                                    ClipNumber(j, "frameRate", 60.0f));
        clip->loop = j.value("loop", false);
        for (const json& e : j.value("events", json::array())) {
            AnimationEvent ev = ParseEvent(e);
            // An event is sent by its function name, so one without a name could reach no
            // receiver.
            if (ev.functionName.empty()) throw std::runtime_error("an event without a function name");
            clip->AddEvent(std::move(ev));
        }
        for (const json& c : j.value("curves", json::array())) {
            ClipCurve curve;
            curve.path = c.value("path", std::string());
            std::string prop = c.value("property", std::string());
            // The message quotes the property as written, which helps to find the curve in the
            // text.
            if (!ParseProperty(prop, curve.property)) throw std::runtime_error("unknown curve property \"" + prop + "\"");
            curve.stepped = c.value("stepped", false);
            for (const json& k : c.value("keys", json::array())) {
                std::vector<float> pair = Numbers(k, "a key");
                // Numbers accepts any length, so the pair is checked before it is indexed.
                if (pair.size() != 2) throw std::runtime_error("a key that is not [time, value]");
                curve.keys.push_back({pair[0], pair[1]});
            }
            clip->AddCurve(std::move(curve));
        }
        return clip;
    } catch (const std::exception& e) {
        // Catching std::exception covers both the runtime_errors thrown here and the JSON
        // library's own type errors.
        Log::Error("animation clip \"" + name + "\": " + e.what());
        return nullptr;
    }
}

}  // namespace sky
