// The maths that every plug-in carries: directions, distances and areas, Gauss-Krueger
// conversions, angle units, the inverse geodetic problem, intersections and polygon
// tests, and the sheet nomenclature of a point. The plug-ins export these under the
// system's names; code inside a plug-in calls them here.
#pragma once

namespace topo {

// Degrees, minutes and seconds to radians; the sign of the degrees rules, the minutes
// and seconds are added with their own signs (zero degrees count as positive).
double Rad2(double Deg, double Min, double Sec);

}  // namespace topo
