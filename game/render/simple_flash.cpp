#include "game/render/simple_flash.h"

#include "engine/core/time.h"
#include "game/combat/mainbehavier.h"
#include "game/render/pixel.h"

void SimpleFlash::SelfStart() {
    originalMaterial.clear();
    spriteRenderer = gameObject()->GetComponent<sky::SpriteRenderer>();
    if (sky::SpriteRenderer* own = spriteRenderer.Get()) originalMaterial.push_back(own->material());
    if (iscomposite)
        for (const auto& part : Componets) {
            sky::SceneObject* o = part.Get();
            sky::SpriteRenderer* r = o ? o->GetComponent<sky::SpriteRenderer>() : nullptr;
            originalMaterial.push_back(r ? r->material() : nullptr);
        }
    m_started = true;
}

void SimpleFlash::Flash() {
    // A flash before the materials were cached would restore nothing (or the
    // flash material itself): cache them now, while nothing is flashing.
    if (!m_started) SelfStart();
    ++m_flashCount;
    if (flashRoutine.IsSet()) StopRoutine(flashRoutine);
    flashRoutine = {};
    Mainbehavier* body = gameObject()->GetComponent<Mainbehavier>();
    if (body && body->health <= 0) {
        RestoreOwn();
        if (iscomposite) RestoreParts();
    }
    flashRoutine = StartRoutine(FlashRoutine());
}

sky::Routine SimpleFlash::FlashRoutine() {
    if (duration <= 0) co_return;
    ShowFlash();
    co_await sky::Wait::Seconds(duration);
    Restore();
    flashRoutine = {};
}

void SimpleFlash::ShowFlash() {
    triggered = true;
    if (sky::SpriteRenderer* own = spriteRenderer.Get()) {
        if (flashMaterial) own->SetMaterial(flashMaterial);
        own->color = Color;
    }
    if (!iscomposite) return;
    for (const auto& part : Componets) {
        sky::SceneObject* o = part.Get();
        if (sky::SpriteRenderer* r = o ? o->GetComponent<sky::SpriteRenderer>() : nullptr) {
            if (flashMaterial) r->SetMaterial(flashMaterial);
            r->color = Color;
        }
    }
}

void SimpleFlash::Restore() {
    triggered = false;
    RestoreOwn();
    if (sky::SpriteRenderer* own = spriteRenderer.Get()) own->color = sky::Color::White();
    if (iscomposite) RestoreParts();
}

void SimpleFlash::RestoreOwn() {
    sky::SpriteRenderer* own = spriteRenderer.Get();
    if (!own || originalMaterial.empty()) return;
    own->SetMaterial(originalMaterial[0]);
    // The cached entry is the renderer's own instance; hand that same one on.
    if (Mainbehavier* body = gameObject()->GetComponent<Mainbehavier>()) body->material = originalMaterial[0];
}

void SimpleFlash::RestoreParts() {
    size_t offset = spriteRenderer ? 1 : 0;
    for (size_t i = 0; i < Componets.size() && i + offset < originalMaterial.size(); ++i) {
        sky::SceneObject* o = Componets[i].Get();
        sky::SpriteRenderer* r = o ? o->GetComponent<sky::SpriteRenderer>() : nullptr;
        if (!r) continue;
        r->SetMaterial(originalMaterial[offset + i]);
        r->color = sky::Color::White();
        // The part's pixel values go on into the restored material, not the flash's.
        if (pixel* p = o->GetComponent<pixel>()) {
            p->material = originalMaterial[offset + i];
            p->SynchronizeSpriteProperties();
        }
    }
}

// Switched off mid-flash: the routine died with the deactivation, so put the
// cached materials back now.
void SimpleFlash::EnabledStep() {
    if (triggered) Restore();
    flashRoutine = {};
}
