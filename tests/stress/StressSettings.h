#pragma once

#include <QtGlobal>

/// A number from the environment, by which a run is made longer or another seed is tried. `./dev help` names them.
inline int stressSetting(const char* name, int byDefault) {
    bool isSet = false;
    const int value = qEnvironmentVariableIntValue(name, &isSet);
    return isSet ? value : byDefault;
}

inline quint32 stressSeed() {
    return quint32(stressSetting("DRAVLIN_STRESS_SEED", 1));
}
