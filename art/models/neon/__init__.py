"""The arena's light-trail bikes and their riders."""
