#pragma once
// Default names of new components.
class TComponent;

// Names `component` after its class without the first letter, followed by
// the first number from 1 that its owner has no component of (a TQuery in
// an owner that holds Query1 becomes Query2).
void SetDefaultComponentName(TComponent* component);
