"""Draws the banner and the icon."""
