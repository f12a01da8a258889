#pragma once
// What the pyro hero's kit asks of the ultimate's mirror presentation, a
// component beside the kit that implements this. Without one the kit takes
// its own path: the domain strike at the "Cut" cue, or when "Ult" completes.
#include <functional>

class ISirinUltPresentation {
public:
    virtual ~ISirinUltPresentation() = default;
    virtual void PauseEnemies() = 0;
    virtual void ResumeEnemies() = 0;
    virtual void OpenPortal() = 0;
    virtual void Reveal() = 0;
    virtual void PrepareCut() = 0;
    // The presentation calls onShatter when the mirror breaks.
    virtual void Cut(std::function<void()> onShatter) = 0;
    virtual bool IsFinishing() const = 0;
    virtual void Clear() = 0;
};
