// Geocalc carries the maths of every plug-in and exports the five functions that the
// dialog library binds by name.
