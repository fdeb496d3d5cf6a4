"""The helmeted rider: his body, his poses and his looks."""
