#pragma once
// "robin_domain_stage": Robin's stage domain on its own, for demonstration: a
// fight floor with three training dummies, a domain in the Robin look at the
// left and one with the older look (ring, pulse ring, light pool) at the
// right, and a conductor that begins both, ends and begins them again every
// 6 s, widens them to the concerto scale for a while and strikes a beat every
// 0.536 s. Without a performer a pulse only flashes the older pulse ring. The
// summary line's "robinDomain" gives each domain's state and pulse count and
// the enabled aura line renderers.
namespace content {

inline constexpr const char* kRobinDomainStageSceneName = "robin_domain_stage";

void RegisterRobinDomainStage();

}  // namespace content
