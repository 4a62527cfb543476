#pragma once

namespace pelmora::catalog {

// A core's paint stripes as 0xRRGGBB: upper and lower.
struct ColourCode {
    unsigned upper;
    unsigned lower;
};

}  // namespace pelmora::catalog
