#pragma once
// The Robin classes that code below them tests for: damage a summoned bird
// deals counts for its summoner, and team searches and crystal shards pass
// birds over; a parry request to a Robin kit starts its switch dodge. The Robin launch reset installs these before the first scene;
// tests install them again after resetting the combat and team hooks.
void InstallRobinLinks();
