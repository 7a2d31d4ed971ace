// The patient player the Industrial tests design their scripts with.
#include "../industrial/autopilot.cpp"
