#pragma once

namespace kavro {

// What a plane code (1 to 5, from the plane buttons) selects: the plane
// word of the header, the axis letters, the centre letters and the sign
// that every depth-axis value is multiplied by.
struct PlaneSetup {
    const char* word;
    const char* a1; // first axis
    const char* a2; // second axis
    const char* a3; // depth axis
    const char* c1; // first centre offset
    const char* c2; // second centre offset
    double s;       // depth sign
};

// Plane codes 1 to 5; no other code reaches the plane setup, since the
// plane check refuses a form without a selected plane button.
const PlaneSetup& planeSetup(int planeCode);

} // namespace kavro
