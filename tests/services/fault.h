#pragma once
// What a calculation raises, for tests of the services.

#include <functional>
#include <string>

#include "services/calc_error.h"

namespace pelmora {

// The message a call raises, or "" when it returns normally.
inline std::string FaultOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CalcError& e) {
        return e.message();
    }
    return "";
}

}  // namespace pelmora
