"""The two rooms in which the menus show a bike."""
