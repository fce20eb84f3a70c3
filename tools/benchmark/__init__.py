"""Measures the program beside a yardstick, in one run."""
