#pragma once

// What the end-to-end tests need to know of the programs with handles: which they are, and for
// those that move by themselves the arguments that start them still (their start positions), so
// that their pictures hold.

#include <string>
#include <vector>

inline bool imaRucke(const std::string& ime) {
    return ime.rfind("istrazi_", 0) == 0 || ime == "inverzija_mreze" || ime == "poselje_lipkin" ||
           ime == "papusov_lanac" || ime == "stajnerov_lanac";
}

inline std::vector<std::string> mirnoNaPocetku(const std::string& ime) {
    if (ime == "poselje_lipkin") return {"P=0,-4"};
    if (ime == "stajnerov_lanac") return {"S=7,2"};
    return {};
}
