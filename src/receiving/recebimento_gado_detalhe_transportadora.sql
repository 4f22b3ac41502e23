SELECT t.id_entidade
  FROM zelta_ven.transportadora t
 WHERE t.sequencial_transportadora = :sequencial_transportadora
