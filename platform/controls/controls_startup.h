#pragma once
// The control layer's start-up, on the graphics layer's: the application
// object and the screen (InitializeApplication), the "TCursor" identifier
// map, the classes of this layer (forms, panels, scroll boxes, labels,
// images, bevels, shapes, paint boxes), then the standard controls, menus
// and dialogs. Runs once; later calls return.
void StartControls();
