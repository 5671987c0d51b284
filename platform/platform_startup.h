#pragma once
// The platform's start-up: the start-ups of its layers, each after the
// layers it stands on (graphics, controls, rich text, database). Runs once;
// later calls return. Every layer above calls it first.
void StartPlatform();
