"""The asset build: turns the sources under assets/ into the files that the game loads."""
