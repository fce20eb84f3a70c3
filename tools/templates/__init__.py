"""Makes the three Word 97-2003 sheet templates from their source in resources/templates."""
