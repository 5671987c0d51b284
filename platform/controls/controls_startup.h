#pragma once
// The control layer's start-up step: registers the "TCursor" identifier
// map and the classes of this layer (forms, panels, scroll boxes, labels,
// images, bevels, shapes, paint boxes) with the class registry, then the
// standard controls, menus and dialogs (RegisterStandardControlClasses).
void RegisterControlClasses();
