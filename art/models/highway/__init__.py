"""What the highway's traffic, road patches and props are put together from."""
