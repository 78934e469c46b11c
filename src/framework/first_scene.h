// What stands in the scene before any of the game runs.
#pragma once

/// Makes the routine runner, the camera, and the factory object with all the templates. Once to a process.
void BuildFirstScene();
