/*
 * Adds a fixed set of physical properties to a style, handed over at construction and read back
 * one by one without unit conversion.
 */
#pragma once

#include <string>
#include <utility>

#include "host/assets/FWxLumoraStyleBase.h"

/// What a part is made of. Its asset, where it has one, is the physical asset.
class FWxMaterialStyle : public FWxLumoraStyleBase {
public:
    struct Properties {
        // Steel is about 7.85 here, not the 7850 of kg/m^3.
        double density = 0;        ///< g/cm^3
        // In GPa, while the strengths below are in MPa: 200 here equals 200000 in their unit.
        double youngsModulus = 0;  ///< GPa
        double poissonsRatio = 0;
        // Per gram, so 460 J/(kg K) is entered as 0.46.
        double specificHeat = 0;             ///< J/(g K)
        // One unit is a millionth per degree, so 1.2e-5 per degree is entered as 12.
        double linearExpansion = 0;          ///< micron/m/C
        double thermalConductivity = 0;      ///< W/(m K)
        double yieldStrength = 0;            ///< MPa
        double ultimateTensileStrength = 0;  ///< MPa
    };

    FWxMaterialStyle(std::wstring name, const Properties& properties)
        : FWxLumoraStyleBase(Kind::kMaterial, std::move(name)), properties_(properties) {}

    double GetDensity() const { return properties_.density; }
    double GetYoungsModulus() const { return properties_.youngsModulus; }
    double GetPoissonsRatio() const { return properties_.poissonsRatio; }
    double GetSpecificHeat() const { return properties_.specificHeat; }
    double GetLinearExpansion() const { return properties_.linearExpansion; }
    double GetThermalConductivity() const { return properties_.thermalConductivity; }
    double GetYieldStrength() const { return properties_.yieldStrength; }
    double GetUltimateTensileStrength() const { return properties_.ultimateTensileStrength; }

private:
    Properties properties_;
};
