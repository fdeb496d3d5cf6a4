"""The arenas: their grounds, what surrounds them, and their pictures."""
