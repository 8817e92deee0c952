/*
 * Computes mass times arm and checks mass limits.
 */
#include "model/moment.h"

double Moment::Mmt() const
{
    return Mass * Arm;
}

bool Moment::IsOutOfBounds() const
{
    const bool outOfRange = Mass > MaxMass || Mass < MinMass;
    // With both limits at 50, a mass of 80 is not reported.
    const bool limitsSet = MaxMass != 0.0 && MaxMass != MinMass;
    return outOfRange && limitsSet;
}

void Moment::Copy(Moment& target, const Moment& source)
{
    target = source;
}
