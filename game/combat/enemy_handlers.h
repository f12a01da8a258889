#pragma once
// The two ways the enemy body talks to the brain that sits beside it on the
// same object: stagger decisions and parry reports.

class IEnemyStaggerHandler {
public:
    virtual ~IEnemyStaggerHandler() = default;
    // Whether the body may be staggered now.
    virtual bool CanBeStaggered() const = 0;
    virtual void OnEnemyStaggerStarted() = 0;
    virtual void OnEnemyStaggerEnded() = 0;
};

class IEnemyParryHandler {
public:
    virtual ~IEnemyParryHandler() = default;
    // The body's current attack was parried; called once per attack.
    virtual void OnAttackParried(bool wasTelegraphed) = 0;
};
