"""The garage bikes: the parts that they share, and the seven designs made of them."""
