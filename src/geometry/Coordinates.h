#pragma once

/// Answers a framework query for three coordinates with a host point or vector.
template <typename Triple>
void WriteCoordinates(const Triple& value, double& x, double& y, double& z) {
    x = value.x;
    y = value.y;
    z = value.z;
}
