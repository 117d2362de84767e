"""The tools that turn the picture and sound recipes into the files the game loads."""
