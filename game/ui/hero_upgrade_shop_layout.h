#pragma once
// Rebuilds the shop's two scroll views in code: the hero row along the
// "Manu" container and the card column beside the portrait. A scroll view's
// root is the grandparent of its content (content, viewport, root).
namespace sky {
class Button;
class Component;
class Image;
class SceneObject;
class Transform;
}  // namespace sky

class HeroUpgradeShopLayout {
public:
    // The image that is to show the selected portrait; none (and nothing
    // changed) when a content or its scroll-view root is missing.
    static sky::Image* Apply(sky::Transform* heroContent, sky::Button* heroTemplate, sky::Transform* upgradeContent);

private:
    template <class T>
    static T* GetOrAdd(sky::SceneObject& obj);
    static void ConfigureHeroRow(sky::Transform& root, sky::Transform& content, sky::Button* heroTemplate);
    static void ConfigureHeroTemplate(sky::Button& heroTemplate);
    static void ConfigureUpgradeColumn(sky::Transform& root, sky::Transform& content);
    static sky::Image* ConfigureSelectedPortrait(sky::Transform* body, const sky::Transform& heroRoot,
                                                 const sky::Transform& upgradeRoot);
};
