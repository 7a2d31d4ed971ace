// The script-designing player of the Industrial tests, shared as it is.
#include "../industrial/autopilot.cpp"
