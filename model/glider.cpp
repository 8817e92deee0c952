#include "model/glider.h"

#include "numbers/wholenumber.h"

void Glider::AddMoment(const QString& name)
{
    auto moment = std::make_shared<Moment>();
    moment->Name = name;
    M.push_back(std::move(moment));
}

void Glider::AddLiquidMoment(const QString& name)
{
    AddMoment(name);
    M.back()->Liquid = true;
}

double Glider::TotalMass() const
{
    double total = 0.0;
    for (const auto& moment : M)
        total += moment->Mass;
    return total;
}

double Glider::TotalMoment() const
{
    double total = 0.0;
    for (const auto& moment : M)
        total += moment->Mmt();
    return total;
}

double Glider::CG() const
{
    if (TotalMass() == 0.0)
        return 0.0;
    return TotalMoment() / TotalMass();
}

double Glider::CGPercent() const
{
    const double range = CGAftLimit - CGForwardLimit;
    if (range == 0.0)
        return 0.0;
    const double percent = 100.0 * (CG() - CGForwardLimit) / range;
    // A quotient that cannot be cut to 32 bits (a range tiny against the CG offset)
    // is returned as it is rather than as an undefined whole number.
    const auto whole = WholeNumber::Truncate(percent);
    return whole ? *whole : percent;
}

void Glider::Copy(Glider& target, const Glider& source)
{
    target = source;
    target.M.clear();
    for (const auto& moment : source.M) {
        auto copy = std::make_shared<Moment>();
        Moment::Copy(*copy, *moment);
        target.M.push_back(std::move(copy));
    }
}
