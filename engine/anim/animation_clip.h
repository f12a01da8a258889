#pragma once
// An animation clip: keyed curves on an object and its children (found by a
// child path such as "body/arm"), sprite frames, and events that call methods
// by name at given times. A clip can be sampled on any hierarchy without an
// animator.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/render/sprite.h"

namespace sky {

class SceneObject;

// What a curve drives on the object at its path.
enum class CurveProperty {
    PositionX, PositionY, PositionZ,
    RotationZ,  // degrees about z
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, ColorA,  // the sprite renderer's tint
    RendererEnabled,                 // the sprite renderer's enabled flag (step)
    Active,                          // the object's active flag (step)
    Sprite,                          // the sprite renderer's sprite (frames)
    SpriteLabel,                     // the sprite resolver's category and label (frames from a library)
};

struct ClipKey {
    float time = 0;
    float value = 0;
};

struct SpriteKey {
    float time = 0;
    SpritePtr sprite;
};

struct LabelKey {
    float time = 0;
    std::string category;
    std::string label;
};

struct ClipCurve {
    std::string path;  // "" is the animated object itself
    CurveProperty property = CurveProperty::PositionX;
    std::vector<ClipKey> keys;       // sorted by time
    std::vector<SpriteKey> sprites;   // for CurveProperty::Sprite
    std::vector<LabelKey> labels;     // for CurveProperty::SpriteLabel
    // Holds each key's value until the next key instead of interpolating.
    bool stepped = false;

    float Evaluate(float time) const;
    const SpritePtr* EvaluateSprite(float time) const;
    const LabelKey* EvaluateLabel(float time) const;
    bool IsDiscrete() const;
};

// The argument an event passes: none, one of the kinds, or the whole record.
enum class EventArgKind { None, Int, Float, String, Enum, Vector, Record };

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    EventArgKind argKind = EventArgKind::None;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    Vec3 vectorParameter;

    // The call argument. Every field is filled, so a receiver taking the record
    // (a CallArg) reads the float, int and string parameters together.
    CallArg ToCallArg() const;
};

class AnimationClip {
public:
    AnimationClip() = default;
    // A length that is not a finite positive number is 0; such a frame rate is 60.
    explicit AnimationClip(std::string name, float length = 1.0f, float frameRate = 60.0f);

    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }
    // Seconds; finite and never below 0.
    float length() const { return m_length; }
    void SetLength(float seconds);
    float frameRate() const { return m_frameRate; }
    void SetFrameRate(float fps);
    // Length x frame rate, rounded; held within int's range.
    int frameCount() const;
    bool loop = false;

    const std::vector<ClipCurve>& curves() const { return m_curves; }
    void AddCurve(ClipCurve curve);
    // Frames shown one after the other, each for 1 / fps seconds, on the sprite
    // renderer at the path; the clip is lengthened to hold them all.
    void AddSpriteFrames(std::string path, const std::vector<SpritePtr>& frames, float fps);
    // The same with library labels of one category, shown through the resolver at the path.
    void AddLabelFrames(std::string path, const std::string& category, const std::vector<std::string>& labels,
                        float fps);

    // Events, kept sorted by time (stable for equal times).
    const std::vector<AnimationEvent>& events() const { return m_events; }
    void AddEvent(AnimationEvent e);

    // Writes the clip's values at time t (clamped to the clip) to the hierarchy under root.
    void SampleAnimation(SceneObject& root, float time) const;

private:
    std::string m_name;
    float m_length = 1.0f;
    float m_frameRate = 60.0f;
    std::vector<ClipCurve> m_curves;
    std::vector<AnimationEvent> m_events;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace sky
